# Sources of this part of the core: target_sources(mytarselcore PRIVATE ...)
# Usage analytics: the screen analytics record, the tracker and the Windows
# token of the user agent.
target_sources(mytarselcore PRIVATE
    analytics/analyticsviewdata.h analytics/analyticsviewdata.cpp
    analytics/analyticstracker.h analytics/analyticstracker.cpp
    analytics/windowsosstats.h analytics/windowsosstats.cpp
)
