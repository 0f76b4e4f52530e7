#include "core/table/GrilleTexte.h"
