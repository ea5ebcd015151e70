# mytarsel_add_test(...) lines of this folder
mytarsel_add_test(tst_skintables skins/tst_skintables.cpp LIBS mytarselcoreplugin)
mytarsel_add_test(tst_skinsqml skins/tst_skinsqml.cpp LIBS mytarselcoreplugin)
