file(REMOVE_RECURSE
  "libjobix_dropfile.a"
)
