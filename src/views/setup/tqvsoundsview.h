#pragma once

#include "components/radiogroup.h"
#include "views/base/tqvmodalbackview.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace views {

// The sound settings ("Sounds"): the sound type and, for the beep, its
// volume, as two radio groups over the record's codes. Each choice is
// written into the live record at once; back and done send it.
class TQVSoundsView : public views::TQVModalBackView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are created by the screen navigator")
    // Rows offButton "off", beepButton "beep", click1Button "click",
    // click2Button "click2" (RadioGroup roles; a tap calls choose(row)).
    Q_PROPERTY(RadioGroup *typeGroup READ typeGroup CONSTANT)
    // Rows lowButton "low", medButton "medium", highButton "high"; not
    // shown (but keeping their place) unless the type is the beep.
    Q_PROPERTY(RadioGroup *volumeGroup READ volumeGroup CONSTANT)
    // Captions of the two groups.
    Q_PROPERTY(QString typeCaption READ typeCaption CONSTANT)
    Q_PROPERTY(QString volumeCaption READ volumeCaption CONSTANT)

public:
    explicit TQVSoundsView(QObject *parent = nullptr);

    RadioGroup *typeGroup() const { return m_typeGroup; }
    RadioGroup *volumeGroup() const { return m_volumeGroup; }
    QString typeCaption() const;
    QString volumeCaption() const;

    AnalyticsViewData getAnalyticsData() const override;

protected:
    // The base's, then back relabelled with the bundle's "back".
    void init() override;
    // The base's (title), then both groups from the record.
    void update() override;
    void radioGroupChangeHandler(RadioGroup *group);
    // Writes each group's choice; a group without one writes nothing.
    void updateModel();

private:
    RadioGroup *m_typeGroup;
    RadioGroup *m_volumeGroup;
};

} // namespace views
