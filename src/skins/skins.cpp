/*
 * Prepares an engine for skins and gives QML helpers that keep no state of their own. The state
 * helpers return names that serve as keys into a SkinTable, so a change of wording here has to be
 * matched in the tables.
 */
#include "skins/skins.h"

#include "skins/skintable.h"
#include "skins/tintimageprovider.h"

#include <QQmlEngine>

Skins::Skins(QObject *parent) : QObject(parent)
{
}

Skins *Skins::create(QQmlEngine *qmlEngine, QJSEngine *)
{
    if (qmlEngine && !qmlEngine->imageProvider(TintImageProvider::ID))
        qmlEngine->addImageProvider(TintImageProvider::ID, new TintImageProvider);
    // Tables belong to the application, not to the engine.
    for (SkinTable *table : SkinTable::all())
        QQmlEngine::setObjectOwnership(table, QQmlEngine::CppOwnership);
    // Each engine gets an object of its own, while the tables above are shared between engines.
    return new Skins;
}

QString Skins::buttonState(bool enabled, bool pressed, bool hovered, bool checked)
{
    const QString base = !enabled ? QStringLiteral("disabled")
                         : pressed ? QStringLiteral("down")
                         : hovered ? QStringLiteral("over")
                                   : QStringLiteral("up");
    // SkinTable::toggles looks for the same suffix; keep the two alike.
    return checked ? base + QStringLiteral("AndSelected") : base;
}

QString Skins::scrollBarState(bool enabled, qreal size)
{
    if (size >= 1.0)
        return QStringLiteral("inactive");
    return enabled ? QStringLiteral("normal") : QStringLiteral("disabled");
}

// Null when no table has the name.
SkinTable *Skins::table(const QString &name)
{
    return SkinTable::find(name);
}

QUrl Skins::tinted(const QUrl &picture, const QColor &tint)
{
    return TintImageProvider::tintedSource(picture, tint);
}
