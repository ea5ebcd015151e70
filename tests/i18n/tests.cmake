# The translation files against the sources and the built bundle. Runs the
# same script as the target update_translations, on copies.
mytarsel_add_test(tst_translations i18n/tst_translations.cpp)
target_compile_definitions(tst_translations PRIVATE
    MYTARSEL_CMAKE_COMMAND="${CMAKE_COMMAND}"
    MYTARSEL_LUPDATE="$<TARGET_FILE:Qt6::lupdate>")
