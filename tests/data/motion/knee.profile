# The left knee may go from 60 to 160; servos turn at most 250 degrees a second.
max_servo_speed = 250
range.LKnee = 60 160
