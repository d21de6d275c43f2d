/*
 * Declares one int-to-int function; including it pulls in nothing else.
 */
#pragma once
int Calc(int x);
