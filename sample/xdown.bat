#!/bin/sh
# xdown.bat PORT FILE: sends FILE from the door's folder to the caller with
# Xmodem (lrzsz's sx). The door makes the caller's line this script's
# standard input and output, so PORT is only for scripts that need it.
exec sx -b -- "$2"
