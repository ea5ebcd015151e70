#include "mysolvaneevent.h"

MySolvaneEvent::MySolvaneEvent(const QString &type, bool bubbles, bool cancelable,
                               const MySolvaneCallPtr &call)
    : m_type(type), m_bubbles(bubbles), m_cancelable(cancelable), m_call(call)
{
}

MySolvaneEvent MySolvaneEvent::clone() const
{
    return MySolvaneEvent(m_type, m_bubbles, m_cancelable, m_call);
}
