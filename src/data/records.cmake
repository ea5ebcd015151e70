# System record and utility events record.
target_sources(mytarselcore PRIVATE
    ${CMAKE_CURRENT_SOURCE_DIR}/data/tqvsystemdata.h
    ${CMAKE_CURRENT_SOURCE_DIR}/data/tqvsystemdata.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/data/tqvsystemdata_properties.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/data/mysolvaneutilityeventsdata.h
    ${CMAKE_CURRENT_SOURCE_DIR}/data/mysolvaneutilityeventsdata.cpp
)
