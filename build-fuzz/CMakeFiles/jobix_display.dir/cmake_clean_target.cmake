file(REMOVE_RECURSE
  "libjobix_display.a"
)
