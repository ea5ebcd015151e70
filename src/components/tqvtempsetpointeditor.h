#pragma once

#include "components/tqvsetpointeditor.h"

// The stepper of heat and cool temperatures: the same stepper, whose look shows
// the red up and the blue down arrow button whatever the layout gave them.
class TQVTempSetPointEditor : public TQVSetPointEditor
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit TQVTempSetPointEditor(QObject *parent = nullptr) : TQVSetPointEditor(parent)
    {
        m_temperatureLook = true;
    }
};
