// The interface's folders are not read: their rows are list rows, not parameter rows.
int Count(int rows)
{
    int n = 0;
    for (int row = 1; row < rows; ++row)
        ++n;
    return n;
}
