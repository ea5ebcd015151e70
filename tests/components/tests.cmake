# mytarsel_add_test(...) lines of this folder
mytarsel_add_test(tst_setpointeditor components/tst_setpointeditor.cpp components/manualtimer.h)
mytarsel_add_test(tst_radiogroup components/tst_radiogroup.cpp components/manualtimer.h)
mytarsel_add_test(tst_popupmanager components/tst_popupmanager.cpp)
mytarsel_add_test(tst_chooser components/tst_chooser.cpp)
mytarsel_add_test(tst_analyticsviewdata components/tst_analyticsviewdata.cpp)
mytarsel_add_test(tst_componentsqml components/tst_componentsqml.cpp LIBS mytarselcoreplugin)
mytarsel_add_test(tst_controlsqml components/tst_controlsqml.cpp LIBS mytarselcoreplugin)
