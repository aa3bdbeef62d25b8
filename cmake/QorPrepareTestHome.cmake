# cmake -DHOME=<folder> -P QorPrepareTestHome.cmake: an empty home with its configuration and
# runtime folders, for one test run.
file(REMOVE_RECURSE ${HOME})
file(MAKE_DIRECTORY ${HOME}/.config ${HOME}/.runtime)
