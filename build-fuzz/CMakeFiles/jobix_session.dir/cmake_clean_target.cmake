file(REMOVE_RECURSE
  "libjobix_session.a"
)
