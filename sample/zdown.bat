#!/bin/sh
# zdown.bat PORT FILE: sends FILE from the door's folder to the caller with
# Zmodem (lrzsz's sz). The door makes the caller's line this script's
# standard input and output, so PORT is only for scripts that need it.
exec sz -b -- "$2"
