#include "mysolvanelisten.h"

#include <memory>

namespace MySolvaneListen {

void once(MySolvaneEventSource *source, QObject *context, Handler onComplete, Handler onError)
{
    struct Connections
    {
        QMetaObject::Connection complete;
        QMetaObject::Connection error;
        void drop()
        {
            QObject::disconnect(complete);
            QObject::disconnect(error);
        }
    };
    auto connections = std::make_shared<Connections>();
    connections->complete = QObject::connect(
            source, &MySolvaneEventSource::complete, context,
            [connections, onComplete](const MySolvaneEvent &event) {
                connections->drop();
                if (onComplete)
                    onComplete(event);
            });
    connections->error = QObject::connect(
            source, &MySolvaneEventSource::error, context,
            [connections, onError](const MySolvaneEvent &event) {
                connections->drop();
                if (onError)
                    onError(event);
            });
}

} // namespace MySolvaneListen
