#pragma once

// The live records of the screen tests: a test folder's system.xml and
// status.xml, with single values changed or removed by a test row.

#include "../data/records/systemfixture.h"
#include "components/alertpopupcontainer.h"
#include "data/model.h"
#include "data/tqvsystemdata.h"
#include "data/tqvsystemstatusdata.h"
#include "data/tqvxml.h"
#include "managers/mysolvanepopupmanager.h"
#include "screenlayout.h"
#include "views/base/screennavigator.h"

#include <QStandardPaths>

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace ViewFixture {

// Sets the text at a path such as "config/zones/zone#2/name" under the
// record's root, creating what is missing; a null text removes the element.
inline void setText(TQVData &record, const QString &path, const QString &text)
{
    if (text.isNull()) {
        QDomElement e = SystemFixture::find(record.xml(), path);
        if (!e.isNull())
            e.parentNode().removeChild(e);
        return;
    }
    QDomElement e = record.root();
    for (const QString &step : path.split(QLatin1Char('/'))) {
        const QString name = step.section(QLatin1Char('#'), 0, 0);
        const QString id = step.section(QLatin1Char('#'), 1);
        QDomElement next = SystemFixture::find(e, step);
        if (next.isNull()) {
            next = e.appendChild(record.document().createElement(name)).toElement();
            if (!id.isEmpty())
                next.setAttribute(QStringLiteral("id"), id);
        }
        e = next;
    }
    TQVXml::setText(e, text);
}

// Loads the folder's documents as the live records, in demo mode (a write
// completes within the call that starts it), then applies the overrides:
// keys "system/<path>" or "status/<path>", values the texts (null: absent).
inline void load(const QString &folder, const QVariantMap &overrides = {})
{
    Model::demoMode = true;
    Model::isSyncing = false;
    Model::systemData = TQVSystemDataPtr::create(SystemFixture::readFile(folder + QStringLiteral("/system.xml")));
    Model::systemStatusData =
            TQVSystemStatusDataPtr::create(SystemFixture::readFile(folder + QStringLiteral("/status.xml")));
    Model::systemDataRestorePoint.reset();
    Model::setSystemHasChanges(false);
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        const QString record = it.key().section(QLatin1Char('/'), 0, 0);
        const QString path = it.key().section(QLatin1Char('/'), 1);
        TQVData &target = record == QLatin1String("status") ? static_cast<TQVData &>(*Model::systemStatusData)
                                                            : static_cast<TQVData &>(*Model::systemData);
        setText(target, path, it.value().isNull() ? QString() : it.value().toString());
    }
}

} // namespace ViewFixture
