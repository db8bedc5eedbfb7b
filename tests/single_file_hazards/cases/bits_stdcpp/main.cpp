#include <bits/stdc++.h>
#include <checking/checking.h>
using namespace std;
#define int long long

signed main(signed argc, char** argv) {
  checking::startup(argc, argv);
  int n = checking::readInt32(checking::inputStream);
  vector<int> v{n, 7};
  if (checking::readInt32(checking::outputStream) != *max_element(v.begin(), v.end())) {
    checking::finishCheck(checking::verdictWrongAnswer, "not the larger of n and 7");
  }
  checking::finishCheck(checking::verdictOk, "");
}
