# mytarsel_add_test(...) lines of this folder
