# qor_strict_qt(<targets...>): text and bytes, and text and addresses, never convert into each
# other unseen; concatenations build their result once; a signal's argument is never narrowed on
# its way to a slot. Every library, program, test and fuzz target of the tree takes it through the
# helper that makes it; code from Debian's packages is only seen through its headers.
set(QOR_STRICT_QT_DEFINITIONS
    QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING QT_USE_QSTRINGBUILDER
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
function(qor_strict_qt)
  foreach(target ${ARGN})
    target_compile_definitions(${target} PRIVATE ${QOR_STRICT_QT_DEFINITIONS})
  endforeach()
endfunction()
