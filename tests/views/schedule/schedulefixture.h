#pragma once

// The schedule screens' fixture: the system document of data/schedule.xml
// with its installer and format fields filled in, edits of single stored
// values, and a headless screen stack holding the three schedule screens.

#include "data/model.h"
#include "data/tqvsystemdata.h"
#include "data/tqvxml.h"
#include "views/base/screennavigator.h"
#include "views/schedule/tqvscheduleeditview.h"
#include "views/schedule/tqvschedulestatusview.h"
#include "views/schedule/tqvscheduleview.h"

#include <QDomElement>
#include <QFile>
#include <QStringList>
#include <QTest>
#include <QVariantMap>

#include <memory>

namespace ScheduleFixture {

// Zone 1: weekdays 06:00 68/76, 08:00 62/85, 18:00 68/76, 22:00 64/80;
// weekend 08:00 70/75, 10:00 66/80, 17:00 70/75, 23:00 65/78.
// Zone 2: every day 07:00 66/78, 09:00 60/85, 19:00 66/78, 23:30 62/80.
// Zone 3: no program. Deadband 3, limits 90 and 60.
inline QString systemXml(const QVariantMap &overrides)
{
    QVariantMap fields{ { "cfgem", "f" }, { "cfgtype", "heatcool" }, { "cfgzoning", "off" },
                        { "zonesused", "1" }, { "timeFormat", "12" } };
    for (auto it = overrides.begin(); it != overrides.end(); ++it)
        fields.insert(it.key(), it.value());
    QFile file(QStringLiteral(MYTARSEL_SOURCE_DIR "/tests/views/schedule/data/schedule.xml"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no schedule fixture");
    QString text = QString::fromUtf8(file.readAll());
    for (auto it = fields.begin(); it != fields.end(); ++it)
        text.replace(QLatin1Char('{') + it.key() + QLatin1Char('}'), it.value().toString());
    return text;
}

// Sets one stored value, "zone/day/period/leaf" to text; "(absent)" removes the element.
inline void setStored(const QString &path, const QString &text)
{
    const QStringList p = path.split(QLatin1Char('/'));
    QDomElement period = Model::systemData->getZoneScheduleDayPeriod(p.at(0).toInt(), p.at(1), p.at(2).toInt());
    QVERIFY2(!period.isNull(), qPrintable(path));
    QDomElement leaf = period.firstChildElement(p.at(3));
    if (!leaf.isNull())
        period.removeChild(leaf);
    if (text == QLatin1String("(absent)"))
        return;
    leaf = period.ownerDocument().createElement(p.at(3));
    leaf.appendChild(period.ownerDocument().createTextNode(text));
    period.appendChild(leaf);
}

// The stored text of "zone/day/period/leaf".
inline QString stored(const QString &path)
{
    const QStringList p = path.split(QLatin1Char('/'));
    const QDomElement period =
            Model::systemData->getZoneScheduleDayPeriod(p.at(0).toInt(), p.at(1), p.at(2).toInt());
    return TQVXml::text(period.firstChildElement(p.at(3)));
}

// The live record from the fixture, with edits ("zone/day/period/leaf=text").
inline void load(const QVariantMap &overrides = {}, const QStringList &edits = {})
{
    Model::systemData = TQVSystemDataPtr::create(systemXml(overrides));
    for (const QString &edit : edits) {
        const qsizetype eq = edit.indexOf(QLatin1Char('='));
        setStored(edit.left(eq), edit.mid(eq + 1));
    }
}

// The model as a fresh start of the editor has it: demo mode (nothing is
// sent), no sync under way, no changes, no restore point, zone 1.
inline void resetModel()
{
    Model::demoMode = true;
    Model::isSyncing = false;
    Model::setSystemHasChanges(false);
    Model::systemDataRestorePoint.reset();
    Model::setZoneIndex(1);
}

// A stack whose first screen ("home") is a plain screen, with the schedule screens.
inline std::unique_ptr<views::ScreenNavigator> navigator()
{
    auto stack = std::make_unique<views::ScreenNavigator>(nullptr);
    stack->registerScreen<views::TQVView>(QStringLiteral("home"), QUrl());
    stack->registerScreen<views::TQVScheduleView>(QStringLiteral("TQVScheduleView"), QUrl());
    stack->registerScreen<views::TQVScheduleStatusView>(views::TQVScheduleView::STATUS_VIEW, QUrl());
    stack->registerScreen<views::TQVScheduleEditView>(views::TQVScheduleStatusView::EDIT_VIEW, QUrl());
    stack->setFirstView(QStringLiteral("home"));
    return stack;
}

// The four period rows as "start|end|heat|cool".
inline QStringList rows(const views::TQVScheduleStatusView *view)
{
    QStringList result;
    for (int i = 0; i < SchedulePeriodModel::PERIOD_COUNT; ++i) {
        const SchedulePeriodModel::Row &row = view->periods()->row(i);
        result.append(QStringList{ row.start, row.end, row.heat, row.cool }.join(QLatin1Char('|')));
    }
    return result;
}

inline void compareProperties(const QObject *object, const QVariantMap &expected)
{
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        const QVariant actual = object->property(qPrintable(it.key()));
        QVERIFY2(actual.isValid(), qPrintable("no property " + it.key()));
        QVERIFY2(actual == it.value(),
                 qPrintable(it.key() + ": " + actual.toString() + " instead of " + it.value().toString()));
    }
}

} // namespace ScheduleFixture
