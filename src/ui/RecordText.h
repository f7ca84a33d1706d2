// The pages convert record texts through the core's Latin-1 helpers.
#pragma once
#include "db/RecordLatin1.h"
