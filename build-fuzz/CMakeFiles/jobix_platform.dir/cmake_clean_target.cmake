file(REMOVE_RECURSE
  "libjobix_platform.a"
)
