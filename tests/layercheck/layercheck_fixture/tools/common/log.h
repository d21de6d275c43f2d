/*
 * Declares one logging function that takes a C string.
 */
#pragma once
void Log(const char* line);
