/*
 * Answers how each part of a skin looks in a given state, out of a definition that the look-ups
 * leave unchanged. They all rest on value, which prefers the state's override to the part's base;
 * the typed getters convert its result and supply a default for what is unset. effectiveOpacity
 * and drawnColor build on those getters to add the groups' opacity and the tint.
 */
#include "skins/skintable.h"

#include "skins/tintimageprovider.h"

#include <QCoreApplication>

const QString SkinTable::SKIN = QStringLiteral("skin");
const QString SkinTable::PICTURE = QStringLiteral("picture");
const QString SkinTable::OPACITY = QStringLiteral("opacity");
const QString SkinTable::OFFSET = QStringLiteral("verticalCenterOffset");
const QString SkinTable::FILL_COLOR = QStringLiteral("fillColor");
const QString SkinTable::FILL_OPACITY = QStringLiteral("fillOpacity");
const QString SkinTable::TEXT_COLOR = QStringLiteral("textColor");

namespace {

const QString SELECTED_SUFFIX = QStringLiteral("AndSelected");

// The first match wins, so a later duplicate has no effect. The pointer leads into the given list
// and must not outlive it.
const QVariant *find(const SkinTable::Overrides &overrides, const QString &part, const QString &property)
{
    for (const auto &entry : overrides) {
        if (entry.part == part && entry.property == property)
            return &entry.value;
    }
    return nullptr;
}

template<typename Entry>
QStringList namesOf(const QList<Entry> &entries)
{
    QStringList names;
    for (const Entry &entry : entries)
        names.append(entry.name);
    return names;
}

// Points into the list, so it must not be called on a temporary one. Null when the name is
// missing.
template<typename Entry>
const Entry *named(const QList<Entry> &entries, const QString &name)
{
    for (const Entry &entry : entries) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

} // namespace

SkinTable::SkinTable(Definition definition, QObject *parent)
    : QObject(parent), m_definition(std::move(definition))
{
}

SkinTable *SkinTable::find(const QString &name)
{
    for (SkinTable *table : all()) {
        if (table->name() == name)
            return table;
    }
    return nullptr;
}

QList<SkinTable *> SkinTable::all()
{
    // The tables are made once, at the first call, and belong to the application, which must exist
    // by then. Later calls return the same pointers, so a table can be compared by address.
    static const QList<SkinTable *> tables = [] {
        QList<SkinTable *> made;
        for (auto &definition : skinDefinitions())
            made.append(new SkinTable(std::move(definition), qApp));
        return made;
    }();
    return tables;
}

QStringList SkinTable::states() const
{
    return namesOf(m_definition.states);
}

QString SkinTable::initialState() const
{
    // The order of the states in the definition matters: the first one listed is the initial
    // state.
    return m_definition.states.isEmpty() ? QString() : m_definition.states.first().name;
}

// A single state with the suffix is enough to make the skin count as one that toggles.
bool SkinTable::toggles() const
{
    for (const auto &state : m_definition.states) {
        if (state.name.endsWith(SELECTED_SUFFIX))
            return true;
    }
    return false;
}

QStringList SkinTable::parts() const
{
    return namesOf(m_definition.parts);
}

// A picture listed under two sources appears twice.
QStringList SkinTable::pictureNames() const
{
    QStringList names;
    for (const auto &[source, picture] : m_definition.sources)
        names.append(picture);
    return names;
}

QStringList SkinTable::stateGroups(const QString &state) const
{
    const State *found = stateNamed(state);
    return found ? found->groups : QStringList();
}

// An unknown state has no overrides and falls through to the part's base value; an unknown part
// without an override gives an invalid QVariant, which the getters below take as "not set".
QVariant SkinTable::value(const QString &state, const QString &part, const QString &property) const
{
    if (const State *found = stateNamed(state)) {
        // The leading colons are needed: the member find(name) would otherwise hide the helper of
        // that name.
        if (const QVariant *value = ::find(found->overrides, part, property))
            return *value;
    }
    if (const Part *found = partNamed(part)) {
        return found->base.value(property);
    }
    return {};
}

// The property holds a source name, not a picture name, and the definition's sources translate it.
// A source name that is not listed gives an empty string.
QString SkinTable::picture(const QString &state, const QString &part) const
{
    const QString source = value(state, part, PICTURE).toString();
    for (const auto &[name, picture] : m_definition.sources) {
        if (name == source)
            return picture;
    }
    return {};
}

qreal SkinTable::opacity(const QString &state, const QString &part) const
{
    const QVariant own = value(state, part, OPACITY);
    return own.isValid() ? own.toReal() : 1.0;
}

// Multiplies the part's opacity by that of each group above it and last by the skin's own. A part
// at 0.5 in a group at 0.8, in a skin at 0.5, is drawn at 0.5 * 0.8 * 0.5 = 0.2. For the skin
// itself the loop does not run and only its own opacity counts.
qreal SkinTable::effectiveOpacity(const QString &state, const QString &part) const
{
    qreal drawn = opacity(state, part);
    QString at = part;
    // Up through the groups; a part list is short and acyclic.
    for (int depth = 0; at != SKIN && depth < m_definition.parts.size(); ++depth) {
        const Part *found = partNamed(at);
        // A part that names no parent, or is not listed, hangs directly from the skin, so the walk
        // ends there.
        at = found && !found->parent.isEmpty() ? found->parent : SKIN;
        drawn *= opacity(state, at);
    }
    return drawn;
}

qreal SkinTable::offset(const QString &state, const QString &part) const
{
    // An unset offset converts to 0.
    return value(state, part, OFFSET).toReal();
}

QColor SkinTable::color(const QString &state, const QString &part, const QString &property) const
{
    const QVariant set = value(state, part, property);
    if (!set.isValid())
        return {};
    QColor colour(set.toString());
    // Only the fill takes its alpha from a separate property, which replaces any alpha in the
    // colour text: "#ff0000" with a fillOpacity of 0.5 is half-transparent red. Other colours keep
    // the alpha they were written with.
    if (property == FILL_COLOR) {
        const QVariant fillOpacity = value(state, part, FILL_OPACITY);
        colour.setAlphaF(float(fillOpacity.isValid() ? fillOpacity.toReal() : 1.0));
    }
    return colour;
}

// White is the neutral factor of a multiplication, so it stands for "no tint" when the skin is not
// tinted, the base colour is invalid or the part is excluded.
QColor SkinTable::tintOf(const QString &part, const QColor &baseColor) const
{
    if (!m_definition.tinted || !baseColor.isValid() || m_definition.exclusions.contains(part))
        return QColor(Qt::white);
    return baseColor;
}

QColor SkinTable::drawnColor(const QString &state, const QString &part, const QString &property,
                             const QColor &baseColor) const
{
    const QColor colour = color(state, part, property);
    // An unset colour is returned before the tint is applied, so the caller can still tell that
    // there is nothing to draw.
    if (!colour.isValid())
        return colour;
    return TintImageProvider::multiplied(colour, tintOf(part, baseColor));
}

// The pointer leads into this table's definition and is good only while the table lives; callers
// must check for null.
const SkinTable::State *SkinTable::stateNamed(const QString &state) const
{
    return named(m_definition.states, state);
}

const SkinTable::Part *SkinTable::partNamed(const QString &part) const
{
    return named(m_definition.parts, part);
}
