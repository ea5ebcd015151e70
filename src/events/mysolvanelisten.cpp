#include "mysolvanelisten.h"

#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcEvents, "mytarsel.events")

namespace MySolvaneListen {

namespace {

using Signal = void (MySolvaneEventSource::*)(const MySolvaneEvent &);

Signal signalOf(const QString &type)
{
    if (type == MySolvaneEvent::COMPLETE)
        return &MySolvaneEventSource::complete;
    if (type == MySolvaneEvent::ERROR)
        return &MySolvaneEventSource::error;
    if (type == MySolvaneEvent::CONNECT)
        return &MySolvaneEventSource::connected;
    if (type == MySolvaneEvent::SESSION_ERROR)
        return &MySolvaneEventSource::sessionError;
    if (type == MySolvaneEvent::LOCATION_ERROR)
        return &MySolvaneEventSource::locationError;
    return nullptr;
}

} // namespace

// The connections of one wait; dropped as a whole.
class Group
{
public:
    explicit Group(const MySolvaneEventSource *source) : m_source(source) {}

    const MySolvaneEventSource *source() const { return m_source; }
    bool isActive() const { return m_active; }

    void drop()
    {
        m_active = false;
        for (const QMetaObject::Connection &connection : std::as_const(m_connections))
            QObject::disconnect(connection);
        m_connections.clear();
    }

    static std::shared_ptr<Group> start(MySolvaneEventSource *source, QObject *context,
                                        const QList<Listener> &listeners)
    {
        auto group = std::make_shared<Group>(source);
        for (const Listener &listener : listeners) {
            const Signal signal = signalOf(listener.type);
            if (!signal) {
                qCWarning(lcEvents) << "no event type" << listener.type;
                continue;
            }
            // Each connection keeps the group alive until it is dropped.
            group->m_connections.append(QObject::connect(
                    source, signal, context,
                    [group, handler = listener.handler](const MySolvaneEvent &event) {
                        if (!group->isActive())
                            return;
                        group->drop();
                        if (handler)
                            handler(event);
                    }));
        }
        return group;
    }

private:
    const MySolvaneEventSource *m_source;
    bool m_active = true;
    QList<QMetaObject::Connection> m_connections;
};

void once(MySolvaneEventSource *source, QObject *context, const QList<Listener> &listeners)
{
    Group::start(source, context, listeners);
}

void once(MySolvaneEventSource *source, QObject *context, Handler onComplete, Handler onError)
{
    once(source, context,
         { { MySolvaneEvent::COMPLETE, std::move(onComplete) }, { MySolvaneEvent::ERROR, std::move(onError) } });
}

} // namespace MySolvaneListen

MySolvaneListeners::MySolvaneListeners(QObject *context) : m_context(context) {}

MySolvaneListeners::~MySolvaneListeners()
{
    stopAll();
}

void MySolvaneListeners::once(MySolvaneEventSource *source, const QList<MySolvaneListen::Listener> &listeners)
{
    stop(source);
    m_groups.push_back(MySolvaneListen::Group::start(source, m_context, listeners));
}

void MySolvaneListeners::once(MySolvaneEventSource *source, MySolvaneListen::Handler onComplete,
                              MySolvaneListen::Handler onError)
{
    once(source, { { MySolvaneEvent::COMPLETE, std::move(onComplete) },
                   { MySolvaneEvent::ERROR, std::move(onError) } });
}

void MySolvaneListeners::stop(const MySolvaneEventSource *source)
{
    for (const auto &group : m_groups) {
        if (group->source() == source)
            group->drop();
    }
    prune();
}

void MySolvaneListeners::stopAll()
{
    for (const auto &group : m_groups)
        group->drop();
    m_groups.clear();
}

void MySolvaneListeners::prune()
{
    m_groups.erase(std::remove_if(m_groups.begin(), m_groups.end(),
                                  [](const auto &group) { return !group->isActive(); }),
                   m_groups.end());
}
