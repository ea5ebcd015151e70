#pragma once

#include "data/tqvdata.h"
#include "errors/mysolvaneerrordata.h"

// Turns a response body into a result record, after checking it.
class IMySolvaneResultParser
{
public:
    virtual ~IMySolvaneResultParser() = default;
    virtual TQVDataPtr parse(const QString &text, const QString &url) = 0;
    // An error record when the body is unreadable or an error document; null otherwise.
    virtual MySolvaneErrorDataPtr validateResponse(const QString &text) = 0;
};
