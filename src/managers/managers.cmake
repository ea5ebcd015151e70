# Sources of this part of the core: target_sources(mytarselcore PRIVATE ...), QML in MYTARSEL_QML_FILES
target_sources(mytarselcore PRIVATE
    managers/mysolvanepopupmanager.h managers/mysolvanepopupmanager.cpp
)
