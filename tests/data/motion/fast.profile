max_servo_speed = 300
