@echo off
LOADHIGH X
TARNEK 5
tarnek 6
ULTRAMID -f