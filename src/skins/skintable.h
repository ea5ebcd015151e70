#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The look of one skin as data: its parts in drawing order, the pictures it
// names, its states in order (the first is the state of a skin whose host has
// set none) and, for every state, the properties it overrides. A property
// that no state overrides keeps the part's base value. The skins' QML reads
// every part's picture, opacity, vertical-centre offset and colours from here,
// so each state's look can be checked without drawing anything.
//
// Parts are named; the whole skin is the part SKIN. A part inside a group
// names the group as its parent, and its drawn opacity is its own times its
// group's times the skin's.
class SkinTable : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Skins.table(name) gives a skin's table")
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QStringList states READ states CONSTANT)
    // "" for a skin without states.
    Q_PROPERTY(QString initialState READ initialState CONSTANT)
    // Whether the skin has the toggled-on states ("upAndSelected", ...).
    Q_PROPERTY(bool toggles READ toggles CONSTANT)
    // Whether the skin takes its host's base colour as a tint.
    Q_PROPERTY(bool tinted READ isTinted CONSTANT)
    // Parts that keep their own colours under the tint.
    Q_PROPERTY(QStringList exclusions READ exclusions CONSTANT)
    Q_PROPERTY(QStringList parts READ parts CONSTANT)
    // 0 where the skin has no minimum.
    Q_PROPERTY(int minimumWidth READ minimumWidth CONSTANT)
    Q_PROPERTY(int minimumHeight READ minimumHeight CONSTANT)

public:
    // The part that stands for the whole skin.
    static const QString SKIN;
    // Overridable properties.
    static const QString PICTURE; // the name of one of the skin's picture sources
    static const QString OPACITY;
    static const QString OFFSET; // vertical-centre offset from the skin's centre
    static const QString FILL_COLOR;
    static const QString FILL_OPACITY;
    static const QString TEXT_COLOR;

    struct Override
    {
        QString part;
        QString property;
        QVariant value;
    };
    using Overrides = QList<Override>;
    struct Part
    {
        QString name;
        // Base values: property -> value.
        QVariantMap base;
        // The group the part sits in; SKIN when empty.
        QString parent;
    };
    struct State
    {
        QString name;
        QStringList groups;
        Overrides overrides;
    };
    struct Definition
    {
        QString name;
        QList<Part> parts;
        // Picture source name -> picture name.
        QList<std::pair<QString, QString>> sources;
        QList<State> states;
        int minimumWidth = 0;
        int minimumHeight = 0;
        bool tinted = false;
        QStringList exclusions;
    };

    explicit SkinTable(Definition definition, QObject *parent = nullptr);

    // The table of a skin by its name, or null. Tables live for the run.
    static SkinTable *find(const QString &name);
    // Every skin's table, in a fixed order.
    static QList<SkinTable *> all();

    QString name() const { return m_definition.name; }
    QStringList states() const;
    QString initialState() const;
    bool toggles() const;
    bool isTinted() const { return m_definition.tinted; }
    QStringList exclusions() const { return m_definition.exclusions; }
    QStringList parts() const;
    int minimumWidth() const { return m_definition.minimumWidth; }
    int minimumHeight() const { return m_definition.minimumHeight; }
    // The pictures the skin names (its picture sources' pictures).
    QStringList pictureNames() const;

    Q_INVOKABLE QStringList stateGroups(const QString &state) const;
    // A part's property in a state: the state's override, else the part's
    // base value, else invalid.
    Q_INVOKABLE QVariant value(const QString &state, const QString &part, const QString &property) const;
    // The picture a picture part shows; "" for a part without a source.
    Q_INVOKABLE QString picture(const QString &state, const QString &part) const;
    // The part's own opacity (1 unless set).
    Q_INVOKABLE qreal opacity(const QString &state, const QString &part) const;
    // The opacity the part is drawn at: its own times its groups' and the skin's.
    Q_INVOKABLE qreal effectiveOpacity(const QString &state, const QString &part) const;
    Q_INVOKABLE qreal offset(const QString &state, const QString &part) const;
    // A colour property as the state sets it, before any tint; the fill
    // colour carries the fill opacity as its alpha.
    Q_INVOKABLE QColor color(const QString &state, const QString &part, const QString &property) const;
    // The colour a part is multiplied by under the host's base colour: white
    // (no change) for an untinted skin and for the exclusions.
    Q_INVOKABLE QColor tintOf(const QString &part, const QColor &baseColor) const;
    // color() multiplied by tintOf().
    Q_INVOKABLE QColor drawnColor(const QString &state, const QString &part, const QString &property,
                                  const QColor &baseColor) const;

private:
    const State *stateNamed(const QString &state) const;
    const Part *partNamed(const QString &part) const;

    Definition m_definition;
};

// Every skin's definition, in a fixed order (skintables.cpp).
QList<SkinTable::Definition> skinDefinitions();
