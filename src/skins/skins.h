#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;
#include "skins/skintable.h"

// What every skin's QML shares: its table, the state its host puts it in,
// and its tinted pictures. Creating it for an engine registers the tinted
// pictures' image provider on that engine, so that every engine that shows a
// skin (the application's and the tests') can draw the tint.
class Skins : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static Skins *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    // The state of a button skin: "disabled" while the button is not enabled,
    // else "down" while pressed, else "over" while hovered, else "up"; a
    // button that is toggled on takes the same conditions in
    // "disabledAndSelected", "downAndSelected", "overAndSelected" and
    // "upAndSelected". Pass `checked` only for a skin that has those states.
    Q_INVOKABLE static QString buttonState(bool enabled, bool pressed, bool hovered, bool checked);
    // The state of a vertical scroll bar's skin: "inactive" while there is
    // nothing to scroll (the visible part, `size`, is the whole), else
    // "disabled" while not enabled, else "normal".
    Q_INVOKABLE static QString scrollBarState(bool enabled, qreal size);

    Q_INVOKABLE static SkinTable *table(const QString &name);
    // `picture` (an address from Pictures.source) multiplied by `tint`.
    Q_INVOKABLE static QUrl tinted(const QUrl &picture, const QColor &tint);

private:
    explicit Skins(QObject *parent = nullptr);
};
