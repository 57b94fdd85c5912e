// The root record: reading a whole system's configuration into the object tree and writing it back.
#include "config/root/Morv.h"

#include "config/root/MorvRecordReader.h"
#include "config/root/MorvRecordWriter.h"
#include "config/root/ReferenceCleanup.h"
#include "config/root/SaveIndex.h"

namespace ConfigurationObjects {

void Morv::ParseModel(const Model::Morv& record) { MorvRecordReader(*this).Read(record); }

void Morv::ParseToneScheduleModel(const Model::Morv& record) { MorvRecordReader(*this).ReadToneSchedules(record); }

void Morv::ParseMicPasswordsModel(const Model::Morv& record) { MorvRecordReader(*this).ReadMicPasswords(record); }

void Morv::ParseGroupsModel(const Model::Morv& record) { MorvRecordReader(*this).ReadUserGroups(record); }

void Morv::ApplyToModel(Model::Morv& record)
{
    // What a save must not carry goes first: objects of deleted owners, orphaned actions.
    CleanupReferences();
    const SaveIndex::Scope numbering(m_saveIndex);
    MorvRecordWriter(*this).Write(record);
}

QCoro::Task<> Morv::ApplyToModelInTurnsAsync(Model::Morv& record, GUI::TurnBudget& budget)
{
    const auto self = std::static_pointer_cast<Morv>(shared_from_this());
    co_await ReferenceCleanup::RunInTurnsAsync(self, budget);
    const SaveIndex::Scope numbering(m_saveIndex);
    co_await MorvRecordWriter(*self).WriteInTurnsAsync(record, budget);
}

} // namespace ConfigurationObjects
