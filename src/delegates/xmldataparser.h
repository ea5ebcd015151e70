#pragma once

#include "imysolvaneresultparser.h"

class XMLDataParser : public IMySolvaneResultParser
{
public:
    TQVDataPtr parse(const QString &text, const QString &url) override;
    MySolvaneErrorDataPtr validateResponse(const QString &text) override;
};
