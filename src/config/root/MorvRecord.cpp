// The root record: reading a whole system's configuration into the object tree and writing it back.
#include "config/root/Morv.h"

#include "config/root/MorvRecordReader.h"
#include "config/root/MorvRecordWriter.h"

namespace ConfigurationObjects {

void Morv::ParseModel(const Model::Morv& record) { MorvRecordReader(*this).Read(record); }

void Morv::ParseToneScheduleModel(const Model::Morv& record) { MorvRecordReader(*this).ReadToneSchedules(record); }

void Morv::ParseMicPasswordsModel(const Model::Morv& record) { MorvRecordReader(*this).ReadMicPasswords(record); }

void Morv::ParseGroupsModel(const Model::Morv& record) { MorvRecordReader(*this).ReadUserGroups(record); }

void Morv::ApplyToModel(Model::Morv& record)
{
    cleanupBeforeSave();
    MorvRecordWriter(*this).Write(record);
}

// The reference clean-up (CleanupReferences) is called from here once it is part of the root: what
// it removes must not reach the record.
void Morv::cleanupBeforeSave() {}

} // namespace ConfigurationObjects
