// The whole board core: engine context, queries, liberties, game and trial stones.
#pragma once

#include "board/atari.h"
#include "board/board.h"
#include "board/engine.h"
#include "board/liberty.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trace.h"
#include "board/trial.h"
