/*
 * Plans the credits file and a copy under licences/ for each row of the licences table.
 */
#include "core/Table.h"
#include "steps/Steps.h"

namespace pictureboard::content {

void planCredits(Plan& plan)
{
    plan.addCopy("CREDITS.md", "../CREDITS.md");
    for (const Row& row : readTable("licences.table"))
        plan.addCopy("licences/" + row["name"], row["source"]);
}

}  // namespace pictureboard::content
