/*
 * Translates between DrawingML's locking attributes and a set of flags, and passes two of those
 * flags on to the host's record. One table serves both directions. The functions that wait for a
 * locking child only push a handler, so their result is there once the enclosing element has been
 * read.
 */
#include "drawing/import/drawingml/locks.h"

#include "drawing/import/paint/own_attributes.h"
#include "drawing/model/host_object.h"

#include <utility>

namespace zk {
namespace {

using ooxml::Lock;

// Reading and writing both walk this table, so a lock without a row here is neither read nor
// written.
constexpr std::pair<LocalName, Lock> kLockAttributes[] = {
    {attr::noGrp, Lock::kNoGrp},
    {attr::noSelect, Lock::kNoSelect},
    {attr::noRot, Lock::kNoRot},
    {attr::noChangeAspect, Lock::kNoChangeAspect},
    {attr::noMove, Lock::kNoMove},
    {attr::noResize, Lock::kNoResize},
    {attr::noEditPoints, Lock::kNoEditPoints},
    {attr::noAdjustHandles, Lock::kNoAdjustHandles},
    {attr::noChangeArrowheads, Lock::kNoChangeArrowheads},
    {attr::noChangeShapeType, Lock::kNoChangeShapeType},
    {attr::noTextEdit, Lock::kNoTextEdit},
};

} // namespace

ooxml::Locks ReadLocks(const SaxCore& sax)
{
    const OwnAttributes attributes(sax);
    ooxml::Locks locks;
    for (const auto& [name, lock] : kLockAttributes)
        locks.Set(lock, attributes.Flag(name).value_or(false));
    return locks;
}

void ReadChildLocks(SaxCore& sax, NameToken name, std::optional<ooxml::Locks>& locks)
{
    // The optional stays empty when no such child comes, which differs from a child that sets no
    // lock.
    sax.PushChildHandler([&sax, name, &locks] {
        if (sax.Element().Transitional() == name)
            locks = ReadLocks(sax);
    });
}

void ReadGraphicFrameLocks(SaxCore& sax, CFObj& record)
{
    sax.PushChildHandler([&sax, &record] {
        if (sax.Element().Transitional() == a::graphicFrameLocks)
            ApplyLocks(record, ReadLocks(sax));
    });
}

void ApplyLocks(CFObj& record, ooxml::Locks locks)
{
    // Or-ed in, so a lock that the record already has is kept.
    record.positionLocked |= locks.Has(Lock::kNoMove);
    record.sizeLocked |= locks.Has(Lock::kNoResize);
}

void WriteShapeLocks(CQevDomNode element, ooxml::Locks locks)
{
    for (const auto& [name, lock] : kLockAttributes) {
        if (locks.Has(lock))
            element.SetAttribute(name, true);
    }
}

} // namespace zk
