file(REMOVE_RECURSE
  "libjobix_lintel.a"
)
