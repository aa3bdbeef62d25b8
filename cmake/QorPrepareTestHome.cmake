# cmake -DHOME=<folder> -P QorPrepareTestHome.cmake: an empty home with its configuration and
# runtime folders, for one test run.
file(REMOVE_RECURSE ${HOME})
file(MAKE_DIRECTORY ${HOME}/.config ${HOME}/.runtime)
# Qt insists on a private runtime folder.
file(CHMOD ${HOME}/.runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
