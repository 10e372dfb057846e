* frame archive written for the import tests
UNIT 1 m kN
NODE 1 0 0 0
NODE 2 0 3 0
NODE 3 6 3 0
MEMB 1 1 2 90.00 1
MEMB 2 2 3 0.00 2
PROP 1 x x 310UB x 40.4
  0.00521 0.0000864 0.0000045
PROP 2 x x 250UB x 25.7
  0.00325 0.0000354 0.0000025
MATL 1 steel
  200000 0.3
CASE 1 DEAD LOAD
NDLD 2 0 -10 0 0 0 0
CASE 2 LIVE
NDLD 3 5 0 0 0 0 2.5
END

@@MF@@
member actions
1 1 10.0 1.5 0.0 0.0 0.0 12.5 -10.0 -1.5 0.0 0.0 0.0 -8.0
2 1 1.5 5.0 0.0 0.0 0.0 -8.0 -1.5 -5.0 0.0 0.0 0.0 -4.0
1 2 4.0 0.5 0.0 0.0 0.0 2.5 -4.0 -0.5 0.0 0.0 0.0 -1.0
2 2 0.5 2.0 0.0 0.0 0.0 -1.0 -0.5 -2.0 0.0 0.0 0.0 -0.5
