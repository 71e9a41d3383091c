// The program that a library's every object is linked into, to show that the
// library links everything it calls.
int main()
{
    return 0;
}
