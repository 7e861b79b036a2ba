file(REMOVE_RECURSE
  "libjobix_app.a"
)
