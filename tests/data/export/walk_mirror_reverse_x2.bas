'Convert "walk.rsf" with Servoloom

PTP SETON
PTP ALLON

'== Motor diretion setting ======================
DIR G6A,1,0,0,1,0,0
DIR G6B,1,1,1,1,1,1
DIR G6C,0,0,0,0,0,0
DIR G6D,0,1,1,0,1,0

'== Motor start position read ===================
GETMOTORSET G6A,1,1,1,1,1,0
GETMOTORSET G6B,1,1,1,0,0,0
GETMOTORSET G6C,1,1,1,0,0,0
GETMOTORSET G6D,1,1,1,1,1,0

SPEED 5

'== Motor power on  =============================
MOTOR G24


GOSUB standard_pose
DELAY 1000

'==MAIN==========================================
GOSUB walk_mirror_reverse_x2
SPEED 10
GOSUB standard_pose
END

'================================================
standard_pose:
MOVE G6A,100, 76,145, 93,100,100
MOVE G6D,100, 76,145, 93,100,100
MOVE G6B,100, 30, 80,100,100,100
MOVE G6C,100, 30, 80,100,100,100
WAIT
RETURN

'================================================
walk_mirror_reverse_x2:
DELAY 1334
SPEED 5
MOVE G24,100,76,120,118,100,100,100,30,80,100,100,100,100,30,80,100,100,100,100,76,145,93,100,100
WAIT
DELAY 546
SPEED 5
MOVE G24,100,76,145,93,100,100,100,30,80,100,100,100,100,30,80,100,100,100,100,76,145,93,100,100
WAIT

RETURN

'================================================
