#!/bin/sh
# ydown.bat PORT FILE: sends FILE from the door's folder to the caller with
# Ymodem (lrzsz's sb). The door makes the caller's line this script's
# standard input and output, so PORT is only for scripts that need it.
exec sb -b -- "$2"
