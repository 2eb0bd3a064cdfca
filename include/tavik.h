/* The engine's interface to its host: eleven C functions acting on one game. */
#ifndef TAVIK_H
#define TAVIK_H

#ifdef __cplusplus
extern "C" {
#endif

int TavikInitGame(int handicap, int komi, int level, int undo_pair);
int TavikPutStone(int x, int y);
int TavikPlayComputer(int* x, int* y);
int TavikPass(void);
int TavikUndo(void);
int TavikGetTotalPoints(void);
int TavikGetPan(int x, int y);
int TavikGetOwner(int x, int y);
int TavikIsThinking(void);
int TavikRelease(void);
const char* TavikGetErrString(void);

#ifdef __cplusplus
}
#endif

#endif /* TAVIK_H */
