# Status record, equipment records, time stamps and the model's conversions.
target_sources(mytarselcore PRIVATE
    ${CMAKE_CURRENT_SOURCE_DIR}/data/model.h ${CMAKE_CURRENT_SOURCE_DIR}/data/model.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/datetimeoffset.h ${CMAKE_CURRENT_SOURCE_DIR}/datetimeoffset.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/data/tqvsystemstatusdata.h ${CMAKE_CURRENT_SOURCE_DIR}/data/tqvsystemstatusdata.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/data/tqviduconfigdata.h ${CMAKE_CURRENT_SOURCE_DIR}/data/tqviduconfigdata.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/data/tqvidustatusdata.h ${CMAKE_CURRENT_SOURCE_DIR}/data/tqvidustatusdata.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/data/tqvoduconfigdata.h ${CMAKE_CURRENT_SOURCE_DIR}/data/tqvoduconfigdata.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/data/tqvodustatusdata.h ${CMAKE_CURRENT_SOURCE_DIR}/data/tqvodustatusdata.cpp
)
