#pragma once

#include "components/radiogroup.h"
#include "views/base/tqvmodalview.h"

#include <QtQml/qqmlregistration.h>

namespace views {

// An editing screen of one group of exclusive choices (the mode and fan
// screens). A choice by the user marks the screen as edited and writes the
// live record at once (updateModel); DONE sends it, CANCEL and the device
// back key put back the record of before the screen.
//
// The layout repeats radioGroup's rows (roles name, label, value, checked,
// enabled, shown, icon, iconOpacity), leaves out the rows that are not shown
// and calls radioGroup.choose(index) from a tap.
class TQVChoiceView : public views::TQVModalView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are created by the screen navigator")
    Q_PROPERTY(RadioGroup *radioGroup READ radioGroup CONSTANT)

public:
    RadioGroup *radioGroup() const { return m_radioGroup; }

protected:
    TQVChoiceView(const QList<RadioGroup::Choice> &choices, QObject *parent);

    // Sets viewHasChanges, then updateModel(); while "loading" only update().
    void radioGroupChangeHandler();
    // Writes the chosen value into the live record.
    virtual void updateModel() = 0;

private:
    RadioGroup *m_radioGroup;
};

} // namespace views
