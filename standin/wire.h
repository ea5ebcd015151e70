#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

// What the stand-in reads from and writes to the wire, kept apart from the
// application's own request code so that the two check each other.
namespace Wire {

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

// RFC 3986 percent-encoding: the ASCII letters, digits and "-._~" stay, every
// other byte of the UTF-8 form becomes "%" and two upper-case hex digits.
QString percentEncode(const QString &text);

// The fields of an application/x-www-form-urlencoded body, in body order,
// names and values decoded ("+" is a blank, %XX a byte of UTF-8).
QList<QPair<QString, QString>> decodeForm(const QByteArray &body);

// The value of the first header of that name, letter case ignored; a null
// array when there is none.
QByteArray header(const HeaderList &headers, QByteArrayView name);

// "Sun, 06 Nov 1994 08:49:37 GMT", the form of HTTP's Date header.
QByteArray httpDate(const QDateTime &time);

QByteArray reasonPhrase(int status);

// The error document of the service: <error><message>WORD</message></error>.
QByteArray errorDocument(const QString &message);

// Escapes text for an XML element or a double-quoted attribute.
QString xmlEscape(const QString &text);

} // namespace Wire
