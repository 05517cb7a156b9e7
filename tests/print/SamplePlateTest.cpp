#include "print/SamplePictures.h"
#include "sheet/EraDate.h"
#include "sheet/ImportValues.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The sample plate shows its date and year as the entry form writes them for
// new records, which an import would leave as they are.
TEST(SamplePlateTest, DateAndYearAreInTheEntryFormsEraStyle)
{
    const Record sample = samplePlateRecord();
    for (const Column column : {ColConstructionDate, ColManufactureYear}) {
        const QString text = sample[column];
        SCOPED_TRACE(text.toStdString());
        const bool inAnEra = std::any_of(modernEras().begin(), modernEras().end(),
                                         [&](const Era& era) { return text.startsWith(era.name); });
        EXPECT_TRUE(inAnEra);
        EXPECT_FALSE(ImportValues::inEntryFormStyle(column, text).changed);
    }
}

} // namespace
