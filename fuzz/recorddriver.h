#pragma once

#include <QByteArray>
#include <QStringList>

// Drives every document record over one input, as the fuzzer and the
// regression test both do.
//
// The input, read as UTF-8, becomes a record of every kind: system, status,
// utility events and the four equipment records. Every reader and setter is
// called, with arguments made of fixed edge values (zone numbers out of range,
// NaN and infinite temperatures, times past midnight, ...) and of the ids,
// numbers and texts the input itself holds, so that a mutated document also
// steers the arguments. The time stamps and the model's temperature and time
// conversions are fed with the input's texts and numbers.
//
// Besides not crashing or hanging, the records must not write garbage: every
// set point or other number a setter writes is the shortest decimal text of a
// finite value, what the system record writes reads back to the same text,
// and a copy of a record writes what the record writes.
namespace RecordDriver {

// The faults found in what the records wrote; empty when there were none.
QStringList run(const QByteArray &input);

} // namespace RecordDriver
