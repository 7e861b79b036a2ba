# CMake generated Testfile for 
# Source directory: /work/wt/i14
# Build directory: /work/wt/i14/build-fuzz
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/wt/i14/build-fuzz/unit_platform[1]_include.cmake")
include("/work/wt/i14/build-fuzz/unit_session[1]_include.cmake")
include("/work/wt/i14/build-fuzz/unit_display[1]_include.cmake")
include("/work/wt/i14/build-fuzz/unit_dropfile[1]_include.cmake")
include("/work/wt/i14/build-fuzz/unit_lintel[1]_include.cmake")
include("/work/wt/i14/build-fuzz/unit_app[1]_include.cmake")
add_test([=[e2e.test_app_session]=] "/usr/bin/python3" "/work/wt/i14/tests/e2e/test_app_session.py")
set_tests_properties([=[e2e.test_app_session]=] PROPERTIES  ENVIRONMENT "JOBIX_BIN=/work/wt/i14/build-fuzz/jobix;JOBIX_SOURCE=/work/wt/i14;PYTHONDONTWRITEBYTECODE=1" TIMEOUT "300" _BACKTRACE_TRIPLES "/work/wt/i14/CMakeLists.txt;71;add_test;/work/wt/i14/CMakeLists.txt;0;")
add_test([=[e2e.test_caller_charset]=] "/usr/bin/python3" "/work/wt/i14/tests/e2e/test_caller_charset.py")
set_tests_properties([=[e2e.test_caller_charset]=] PROPERTIES  ENVIRONMENT "JOBIX_BIN=/work/wt/i14/build-fuzz/jobix;JOBIX_SOURCE=/work/wt/i14;PYTHONDONTWRITEBYTECODE=1" TIMEOUT "300" _BACKTRACE_TRIPLES "/work/wt/i14/CMakeLists.txt;71;add_test;/work/wt/i14/CMakeLists.txt;0;")
add_test([=[e2e.test_chat]=] "/usr/bin/python3" "/work/wt/i14/tests/e2e/test_chat.py")
set_tests_properties([=[e2e.test_chat]=] PROPERTIES  ENVIRONMENT "JOBIX_BIN=/work/wt/i14/build-fuzz/jobix;JOBIX_SOURCE=/work/wt/i14;PYTHONDONTWRITEBYTECODE=1" TIMEOUT "300" _BACKTRACE_TRIPLES "/work/wt/i14/CMakeLists.txt;71;add_test;/work/wt/i14/CMakeLists.txt;0;")
add_test([=[e2e.test_demo]=] "/usr/bin/python3" "/work/wt/i14/tests/e2e/test_demo.py")
set_tests_properties([=[e2e.test_demo]=] PROPERTIES  ENVIRONMENT "JOBIX_BIN=/work/wt/i14/build-fuzz/jobix;JOBIX_SOURCE=/work/wt/i14;PYTHONDONTWRITEBYTECODE=1" TIMEOUT "300" _BACKTRACE_TRIPLES "/work/wt/i14/CMakeLists.txt;71;add_test;/work/wt/i14/CMakeLists.txt;0;")
add_test([=[e2e.test_dropfile_sessions]=] "/usr/bin/python3" "/work/wt/i14/tests/e2e/test_dropfile_sessions.py")
set_tests_properties([=[e2e.test_dropfile_sessions]=] PROPERTIES  ENVIRONMENT "JOBIX_BIN=/work/wt/i14/build-fuzz/jobix;JOBIX_SOURCE=/work/wt/i14;PYTHONDONTWRITEBYTECODE=1" TIMEOUT "300" _BACKTRACE_TRIPLES "/work/wt/i14/CMakeLists.txt;71;add_test;/work/wt/i14/CMakeLists.txt;0;")
add_test([=[e2e.test_interviews]=] "/usr/bin/python3" "/work/wt/i14/tests/e2e/test_interviews.py")
set_tests_properties([=[e2e.test_interviews]=] PROPERTIES  ENVIRONMENT "JOBIX_BIN=/work/wt/i14/build-fuzz/jobix;JOBIX_SOURCE=/work/wt/i14;PYTHONDONTWRITEBYTECODE=1" TIMEOUT "300" _BACKTRACE_TRIPLES "/work/wt/i14/CMakeLists.txt;71;add_test;/work/wt/i14/CMakeLists.txt;0;")
add_test([=[e2e.test_personality]=] "/usr/bin/python3" "/work/wt/i14/tests/e2e/test_personality.py")
set_tests_properties([=[e2e.test_personality]=] PROPERTIES  ENVIRONMENT "JOBIX_BIN=/work/wt/i14/build-fuzz/jobix;JOBIX_SOURCE=/work/wt/i14;PYTHONDONTWRITEBYTECODE=1" TIMEOUT "300" _BACKTRACE_TRIPLES "/work/wt/i14/CMakeLists.txt;71;add_test;/work/wt/i14/CMakeLists.txt;0;")
add_test([=[e2e.test_resume_download]=] "/usr/bin/python3" "/work/wt/i14/tests/e2e/test_resume_download.py")
set_tests_properties([=[e2e.test_resume_download]=] PROPERTIES  ENVIRONMENT "JOBIX_BIN=/work/wt/i14/build-fuzz/jobix;JOBIX_SOURCE=/work/wt/i14;PYTHONDONTWRITEBYTECODE=1" TIMEOUT "300" _BACKTRACE_TRIPLES "/work/wt/i14/CMakeLists.txt;71;add_test;/work/wt/i14/CMakeLists.txt;0;")
add_test([=[e2e.test_session_doorsys]=] "/usr/bin/python3" "/work/wt/i14/tests/e2e/test_session_doorsys.py")
set_tests_properties([=[e2e.test_session_doorsys]=] PROPERTIES  ENVIRONMENT "JOBIX_BIN=/work/wt/i14/build-fuzz/jobix;JOBIX_SOURCE=/work/wt/i14;PYTHONDONTWRITEBYTECODE=1" TIMEOUT "300" _BACKTRACE_TRIPLES "/work/wt/i14/CMakeLists.txt;71;add_test;/work/wt/i14/CMakeLists.txt;0;")
add_test([=[e2e.test_sysop_keys]=] "/usr/bin/python3" "/work/wt/i14/tests/e2e/test_sysop_keys.py")
set_tests_properties([=[e2e.test_sysop_keys]=] PROPERTIES  ENVIRONMENT "JOBIX_BIN=/work/wt/i14/build-fuzz/jobix;JOBIX_SOURCE=/work/wt/i14;PYTHONDONTWRITEBYTECODE=1" TIMEOUT "300" _BACKTRACE_TRIPLES "/work/wt/i14/CMakeLists.txt;71;add_test;/work/wt/i14/CMakeLists.txt;0;")
add_test([=[e2e.test_transfer_binary]=] "/usr/bin/python3" "/work/wt/i14/tests/e2e/test_transfer_binary.py")
set_tests_properties([=[e2e.test_transfer_binary]=] PROPERTIES  ENVIRONMENT "JOBIX_BIN=/work/wt/i14/build-fuzz/jobix;JOBIX_SOURCE=/work/wt/i14;PYTHONDONTWRITEBYTECODE=1" TIMEOUT "300" _BACKTRACE_TRIPLES "/work/wt/i14/CMakeLists.txt;71;add_test;/work/wt/i14/CMakeLists.txt;0;")
